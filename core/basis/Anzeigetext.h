#pragma once
// Text from outside (a server's answer, a file's content, a ticket number typed into
// a tip file) on its way to a terminal or a message box: control characters become
// "?" so that no escape sequence, carriage return or direction override of the
// sender can change what the user sees. Line breaks and tabs stay.
#include <QString>

namespace Anzeigetext {

QString bereinigt(const QString& text);

} // namespace Anzeigetext
