#pragma once
// The dialogs that exist only while they are open (built on demand). The language
// switch gives a shown one the language by itself; the key file of the language
// files lists them after the windows of the running program, so they are built here
// once for it.
#include <QList>
#include <QWidget>
#include <functional>

struct Laufzeitfenster {
    const char* name;
    std::function<QWidget*()> bauen;

    // Every such dialog, in the key file's order.
    static const QList<Laufzeitfenster>& alle();
};
