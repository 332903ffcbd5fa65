#pragma once
// The web addresses the main window shows: the banners on "Lottotipp" and the link
// labels on "Internet-Optionen". A link label opens whatever its caption says, so a
// language file may replace these; the constants are only the designed captions.
namespace Adressen {

inline constexpr const char* Hersteller = "www.velmar-software.de";
inline constexpr const char* Herstellerseite = "http://www.velmar-software.de";
inline constexpr const char* Produktseite = "http://www.velmar-software.de/kugelwerk";
inline constexpr const char* Klickmeister = "http://www.velmar-software.de/klickmeister";
inline constexpr const char* Lottoarchiv = "https://www.lotto.de/lotto-6aus49/lottozahlen";
// A link label naming the lottery portal "lottobay" opens the maker's partner link there.
inline constexpr const char* Partnerlink = "https://www.lottobay.de/?partner=velmar-software";

} // namespace Adressen
