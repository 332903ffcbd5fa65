#pragma once
// The tip sheet's shape: fourteen rows of six number fields. The fields are the
// main window's edits Edit1..Edit107 with gaps (37-42, 55 and 80-95 are other
// controls); the settings store, the tip files and the number chooser address a
// field by that number, so this table is the one place that knows it.
#include <array>

namespace Tippschein {

inline constexpr int Reihen = 14;
inline constexpr int Felder = 6;

struct Reihe {
    int erstesFeld;       // EditN of column 1; columns 2..6 follow without gaps
    int reihenLabel;      // LabelN "k. Tipp", red = locked
    int trefferLabel;     // LabelN with the hits
    int quersummenLabel;  // LabelN with the cross sum
};

inline constexpr std::array<Reihe, Reihen> reihen = {{
    {1, 28, 22, 36},   {7, 30, 23, 37},   {13, 31, 24, 38},  {19, 32, 25, 39},
    {25, 33, 26, 40},  {31, 34, 27, 41},  {43, 46, 45, 49},  {49, 48, 47, 50},
    {56, 62, 65, 67},  {62, 61, 66, 68},  {68, 63, 69, 71},  {74, 64, 70, 72},
    {96, 98, 100, 101}, {102, 99, 102, 103},
}};

// Edit number of row k (1..14), column s (1..6).
constexpr int feld(int k, int s) { return reihen[k - 1].erstesFeld + s - 1; }

} // namespace Tippschein
