#pragma once
// The tip sheet of a command: the stored sheet and ticket number, then the global
// options in the order given:
//   --sheet FILE.ktp   loads a tip file as the load button does (unlocked rows
//                      cleared first, then the file's rows and ticket number)
//   --row K=a,b,c,d,e,f  sets row K's six fields as if typed
//   --lock 2,5         locks rows (the red row labels)
//   --losnr TEXT       the ticket number
#include "cli/Kontext.h"
#include "core/model/Tippschein.h"

struct CliTippschein {
    Tippschein schein;
    QString losnr;
};

// Raises Fehler naming the option for a malformed value or an unreadable file.
CliTippschein tippscheinAusOptionen(const CliKontext& k);

// The rows of --row and --sheet as given, before the sheet leaves a field that is no
// number 1..49 empty: raises Fehler for the first row that cannot be played
// (Tippschein::reihenfehler), followed by folge ("der Tipp wird nicht geprüft.").
void eingabenPruefen(const CliKontext& k, const QString& folge, bool wiederholtPruefen);
