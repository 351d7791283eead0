/*
 * Holds a fixed table of languages the options offer, each with a tag and German and English
 * names. Entries are sorted by English name, with regional and script variants right after their
 * base language. KnownLanguages() hands out the whole table. FindKnownLanguage() searches it in
 * order and compares whole tags through SameLanguageTag, which ignores ASCII case. Neither
 * function keeps state or depends on the order of calls. Both return views or pointers into the
 * static table, valid for the program's whole run.
 */
#include "settings/known_languages.h"

#include <algorithm>

#include "settings/language_tag.h"

namespace tolvane::settings {
namespace {

// Tags are written the way CanonicalLanguageTag would write them: language in lower case, script
// in title case, region in upper case, and digit regions as they stand. So "zh-hant" canonicalizes
// to the entry "zh-Hant", and "ES-419" to "es-419". A base language and its variants are separate
// entries: "pt", "pt-BR" and "pt-PT" each match only themselves. Three-letter languages such as
// "fil" and "ckb" fit the two-or-three-letter rule CanonicalLanguageTag applies to the first
// subtag.
constexpr KnownLanguage kLanguages[] = {
    {"af", "Afrikaans", "Afrikaans"},
    {"sq", "Albanisch", "Albanian"},
    {"am", "Amharisch", "Amharic"},
    {"ar", "Arabisch", "Arabic"},
    {"hy", "Armenisch", "Armenian"},
    {"az", "Aserbaidschanisch", "Azerbaijani"},
    {"eu", "Baskisch", "Basque"},
    {"be", "Belarussisch", "Belarusian"},
    {"bn", "Bengalisch", "Bengali"},
    {"bs", "Bosnisch", "Bosnian"},
    {"bg", "Bulgarisch", "Bulgarian"},
    {"my", "Birmanisch", "Burmese"},
    {"ca", "Katalanisch", "Catalan"},
    {"zh", "Chinesisch", "Chinese"},
    {"zh-Hans", "Chinesisch (vereinfacht)", "Chinese (Simplified)"},
    {"zh-Hant", "Chinesisch (traditionell)", "Chinese (Traditional)"},
    {"hr", "Kroatisch", "Croatian"},
    {"cs", "Tschechisch", "Czech"},
    {"da", "Dänisch", "Danish"},
    {"dv", "Dhivehi", "Dhivehi"},
    {"nl", "Niederländisch", "Dutch"},
    {"en", "Englisch", "English"},
    {"en-GB", "Englisch (Vereinigtes Königreich)", "English (United Kingdom)"},
    {"en-US", "Englisch (Vereinigte Staaten)", "English (United States)"},
    {"eo", "Esperanto", "Esperanto"},
    {"et", "Estnisch", "Estonian"},
    {"fil", "Filipino", "Filipino"},
    {"fi", "Finnisch", "Finnish"},
    {"fr", "Französisch", "French"},
    {"fr-CA", "Französisch (Kanada)", "French (Canada)"},
    {"gl", "Galicisch", "Galician"},
    {"ka", "Georgisch", "Georgian"},
    {"de", "Deutsch", "German"},
    {"de-AT", "Deutsch (Österreich)", "German (Austria)"},
    {"de-CH", "Deutsch (Schweiz)", "German (Switzerland)"},
    {"el", "Griechisch", "Greek"},
    {"gu", "Gujarati", "Gujarati"},
    {"ha", "Hausa", "Hausa"},
    {"he", "Hebräisch", "Hebrew"},
    {"hi", "Hindi", "Hindi"},
    {"hu", "Ungarisch", "Hungarian"},
    {"is", "Isländisch", "Icelandic"},
    {"id", "Indonesisch", "Indonesian"},
    {"ga", "Irisch", "Irish"},
    {"it", "Italienisch", "Italian"},
    {"ja", "Japanisch", "Japanese"},
    {"kn", "Kannada", "Kannada"},
    {"kk", "Kasachisch", "Kazakh"},
    {"km", "Khmer", "Khmer"},
    {"ko", "Koreanisch", "Korean"},
    {"ku", "Kurdisch (Kurmandschi)", "Kurdish (Kurmanji)"},
    {"ckb", "Kurdisch (Sorani)", "Kurdish (Sorani)"},
    {"ky", "Kirgisisch", "Kyrgyz"},
    {"lo", "Laotisch", "Lao"},
    {"lv", "Lettisch", "Latvian"},
    {"lt", "Litauisch", "Lithuanian"},
    {"lb", "Luxemburgisch", "Luxembourgish"},
    {"mk", "Mazedonisch", "Macedonian"},
    {"ms", "Malaiisch", "Malay"},
    {"ml", "Malayalam", "Malayalam"},
    {"mt", "Maltesisch", "Maltese"},
    {"mr", "Marathi", "Marathi"},
    {"mn", "Mongolisch", "Mongolian"},
    {"ne", "Nepalesisch", "Nepali"},
    {"nb", "Norwegisch (Bokmål)", "Norwegian Bokmål"},
    {"nn", "Norwegisch (Nynorsk)", "Norwegian Nynorsk"},
    {"ps", "Paschtu", "Pashto"},
    {"fa", "Persisch", "Persian"},
    {"pl", "Polnisch", "Polish"},
    {"pt", "Portugiesisch", "Portuguese"},
    {"pt-BR", "Portugiesisch (Brasilien)", "Portuguese (Brazil)"},
    {"pt-PT", "Portugiesisch (Portugal)", "Portuguese (Portugal)"},
    {"pa", "Panjabi", "Punjabi"},
    {"ro", "Rumänisch", "Romanian"},
    {"rm", "Rätoromanisch", "Romansh"},
    {"ru", "Russisch", "Russian"},
    {"sr", "Serbisch", "Serbian"},
    {"sr-Latn", "Serbisch (lateinisch)", "Serbian (Latin)"},
    {"sd", "Sindhi", "Sindhi"},
    {"si", "Singhalesisch", "Sinhala"},
    {"sk", "Slowakisch", "Slovak"},
    {"sl", "Slowenisch", "Slovenian"},
    {"so", "Somali", "Somali"},
    {"es", "Spanisch", "Spanish"},
    {"es-419", "Spanisch (Lateinamerika)", "Spanish (Latin America)"},
    {"es-MX", "Spanisch (Mexiko)", "Spanish (Mexico)"},
    {"sw", "Suaheli", "Swahili"},
    {"sv", "Schwedisch", "Swedish"},
    {"tg", "Tadschikisch", "Tajik"},
    {"ta", "Tamil", "Tamil"},
    {"te", "Telugu", "Telugu"},
    {"th", "Thailändisch", "Thai"},
    {"bo", "Tibetisch", "Tibetan"},
    {"tr", "Türkisch", "Turkish"},
    {"tk", "Turkmenisch", "Turkmen"},
    {"uk", "Ukrainisch", "Ukrainian"},
    {"ur", "Urdu", "Urdu"},
    {"ug", "Uigurisch", "Uyghur"},
    {"uz", "Usbekisch", "Uzbek"},
    {"vi", "Vietnamesisch", "Vietnamese"},
    {"cy", "Walisisch", "Welsh"},
    {"yi", "Jiddisch", "Yiddish"},
    {"yo", "Yoruba", "Yoruba"},
    {"zu", "Zulu", "Zulu"},
};

}  // namespace

// The span covers the static array, so callers may keep it for the program's whole run.
std::span<const KnownLanguage> KnownLanguages() {
  return kLanguages;
}

// Compares whole tags, with no fallback to the language alone, so "de-LU" gives nullptr rather
// than the "de" entry. Surrounding white space is not trimmed here; a caller holding typed text
// can pass it through CanonicalLanguageTag first. A linear scan is enough for a table this size.
const KnownLanguage* FindKnownLanguage(std::string_view tag) {
  const auto* found = std::ranges::find_if(
      kLanguages, [tag](const KnownLanguage& language) { return SameLanguageTag(language.tag, tag); });
  // find_if returns the end pointer when nothing matches, and that becomes nullptr; a match points
  // into the static table.
  return found == std::end(kLanguages) ? nullptr : found;
}

}  // namespace tolvane::settings
