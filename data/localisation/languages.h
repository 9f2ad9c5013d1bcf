/*
 * Names language codes as compile-time constants and declares lookups over the whole set. The
 * constants stand in code order with "fil" added at the end; All() follows that order, while
 * GetCodeToNameMap sorts by code and so has "fil" between "fi" and "fj". The 173 constants match
 * the array size in the type of All(), so adding or removing a language means changing that number
 * and the table behind it too. The maps compare with std::less<>, so they can be searched with a
 * string_view without building a std::string.
 */
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace bc::data {

// The catalogue of language codes: ISO 639-1 codes in lower case, except
// "zh-cn" and "zh-tw" (Chinese by script) and "fil" (Filipino). Each
// constant is named after the language; the name map gives that same name.
class Languages {
 public:
  // The views point to string literals, so they stay valid for the whole run and can be kept
  // without copying the text.
  static constexpr std::string_view Afar = "aa";
  static constexpr std::string_view Abkhazian = "ab";
  static constexpr std::string_view Avestan = "ae";
  static constexpr std::string_view Afrikaans = "af";
  static constexpr std::string_view Akan = "ak";
  static constexpr std::string_view Amharic = "am";
  static constexpr std::string_view Aragonese = "an";
  static constexpr std::string_view Arabic = "ar";
  static constexpr std::string_view Assamese = "as";
  static constexpr std::string_view Avaric = "av";
  static constexpr std::string_view Aymara = "ay";
  static constexpr std::string_view Azerbaijani = "az";
  static constexpr std::string_view Bashkir = "ba";
  static constexpr std::string_view Belarusian = "be";
  static constexpr std::string_view Bulgarian = "bg";
  // A code for a group of languages, as the plural name shows, and not for a single one.
  static constexpr std::string_view BihariLanguages = "bh";
  static constexpr std::string_view Bislama = "bi";
  static constexpr std::string_view Bambara = "bm";
  static constexpr std::string_view Bengali = "bn";
  // Codes often follow a language's own name and not its English one: Tibetan is "bo", German is
  // "de" and Basque is "eu".
  static constexpr std::string_view Tibetan = "bo";
  static constexpr std::string_view Breton = "br";
  static constexpr std::string_view Bosnian = "bs";
  // A language code is not a country code: "ca" is Catalan here, while as a country it means
  // Canada.
  static constexpr std::string_view Catalan = "ca";
  static constexpr std::string_view Chechen = "ce";
  static constexpr std::string_view Chamorro = "ch";
  static constexpr std::string_view Corsican = "co";
  static constexpr std::string_view Cree = "cr";
  static constexpr std::string_view Czech = "cs";
  static constexpr std::string_view Chuvash = "cv";
  static constexpr std::string_view Welsh = "cy";
  static constexpr std::string_view Danish = "da";
  static constexpr std::string_view German = "de";
  static constexpr std::string_view Maldivian = "dv";
  static constexpr std::string_view Dzongkha = "dz";
  static constexpr std::string_view Ewe = "ee";
  static constexpr std::string_view Greek = "el";
  static constexpr std::string_view English = "en";
  static constexpr std::string_view Esperanto = "eo";
  static constexpr std::string_view Spanish = "es";
  // Easily confused with Spanish "es" above and Basque "eu" below, as only the second letter tells
  // the three apart.
  static constexpr std::string_view Estonian = "et";
  static constexpr std::string_view Basque = "eu";
  static constexpr std::string_view Persian = "fa";
  static constexpr std::string_view Fulah = "ff";
  static constexpr std::string_view Finnish = "fi";
  static constexpr std::string_view Fijian = "fj";
  static constexpr std::string_view Faroese = "fo";
  static constexpr std::string_view French = "fr";
  static constexpr std::string_view WesternFrisian = "fy";
  static constexpr std::string_view Irish = "ga";
  // Scottish Gaelic; Irish has its own code, "ga".
  static constexpr std::string_view Gaelic = "gd";
  static constexpr std::string_view Galician = "gl";
  static constexpr std::string_view Guarani = "gn";
  static constexpr std::string_view Gujarati = "gu";
  static constexpr std::string_view Manx = "gv";
  static constexpr std::string_view Hausa = "ha";
  // Some platform APIs, such as older Java locales, use "iw" for Hebrew, "in" for Indonesian and
  // "ji" for Yiddish. Those spellings match no constant here and need mapping to "he", "id" and
  // "yi" first.
  static constexpr std::string_view Hebrew = "he";
  static constexpr std::string_view Hindi = "hi";
  static constexpr std::string_view Croatian = "hr";
  static constexpr std::string_view Haitian = "ht";
  static constexpr std::string_view Hungarian = "hu";
  static constexpr std::string_view Armenian = "hy";
  static constexpr std::string_view Herero = "hz";
  // Interlingua and Interlingue are two different constructed languages; the names and the codes
  // each differ only in the last letter.
  static constexpr std::string_view Interlingua = "ia";
  static constexpr std::string_view Indonesian = "id";
  static constexpr std::string_view Interlingue = "ie";
  static constexpr std::string_view Igbo = "ig";
  static constexpr std::string_view Inupiaq = "ik";
  static constexpr std::string_view Ido = "io";
  static constexpr std::string_view Icelandic = "is";
  static constexpr std::string_view Italian = "it";
  static constexpr std::string_view Inuktitut = "iu";
  // Japanese is "ja"; "jp" is the country code.
  static constexpr std::string_view Japanese = "ja";
  static constexpr std::string_view Javanese = "jv";
  static constexpr std::string_view Georgian = "ka";
  static constexpr std::string_view Kongo = "kg";
  static constexpr std::string_view Kikuyu = "ki";
  static constexpr std::string_view Kuanyama = "kj";
  static constexpr std::string_view Kazakh = "kk";
  static constexpr std::string_view Kalaallisut = "kl";
  static constexpr std::string_view Kannada = "kn";
  // Korean is "ko"; "kr" is the country code of South Korea.
  static constexpr std::string_view Korean = "ko";
  static constexpr std::string_view Kashmiri = "ks";
  static constexpr std::string_view Kurdish = "ku";
  static constexpr std::string_view Komi = "kv";
  static constexpr std::string_view Cornish = "kw";
  static constexpr std::string_view Kirghiz = "ky";
  static constexpr std::string_view Latin = "la";
  static constexpr std::string_view Luxembourgish = "lb";
  static constexpr std::string_view Ganda = "lg";
  static constexpr std::string_view Limburgan = "li";
  static constexpr std::string_view Lingala = "ln";
  static constexpr std::string_view Lao = "lo";
  static constexpr std::string_view Lithuanian = "lt";
  static constexpr std::string_view Latvian = "lv";
  static constexpr std::string_view Malagasy = "mg";
  static constexpr std::string_view Marshallese = "mh";
  static constexpr std::string_view Maori = "mi";
  static constexpr std::string_view Macedonian = "mk";
  static constexpr std::string_view Malayalam = "ml";
  static constexpr std::string_view Mongolian = "mn";
  static constexpr std::string_view Marathi = "mr";
  // Malay is "ms"; "my", the country code of Malaysia, is Burmese here.
  static constexpr std::string_view Malay = "ms";
  static constexpr std::string_view Maltese = "mt";
  static constexpr std::string_view Burmese = "my";
  static constexpr std::string_view Nauru = "na";
  // The code is that of Bokmål, one of the two written forms of Norwegian. The general code "no"
  // and Nynorsk's "nn" have no constant here, so a locale that reports either one needs mapping
  // before it can match.
  static constexpr std::string_view Norwegian = "nb";
  static constexpr std::string_view Nepali = "ne";
  static constexpr std::string_view Ndonga = "ng";
  static constexpr std::string_view Dutch = "nl";
  static constexpr std::string_view Navajo = "nv";
  static constexpr std::string_view Chichewa = "ny";
  static constexpr std::string_view Occitan = "oc";
  static constexpr std::string_view Ojibwa = "oj";
  static constexpr std::string_view Oromo = "om";
  static constexpr std::string_view Oriya = "or";
  static constexpr std::string_view Ossetic = "os";
  static constexpr std::string_view Panjabi = "pa";
  static constexpr std::string_view Pali = "pi";
  static constexpr std::string_view Polish = "pl";
  static constexpr std::string_view Pushto = "ps";
  // One entry for Portuguese of every region: a tag such as "pt-BR" is not equal to it and must be
  // cut to its language part before an exact comparison.
  static constexpr std::string_view Portuguese = "pt";
  static constexpr std::string_view Quechua = "qu";
  static constexpr std::string_view Romansh = "rm";
  static constexpr std::string_view Rundi = "rn";
  static constexpr std::string_view Romanian = "ro";
  static constexpr std::string_view Russian = "ru";
  static constexpr std::string_view Kinyarwanda = "rw";
  static constexpr std::string_view Sanskrit = "sa";
  static constexpr std::string_view Sardinian = "sc";
  static constexpr std::string_view Sindhi = "sd";
  static constexpr std::string_view Sango = "sg";
  static constexpr std::string_view Sinhala = "si";
  static constexpr std::string_view Slovak = "sk";
  static constexpr std::string_view Slovenian = "sl";
  static constexpr std::string_view Samoan = "sm";
  static constexpr std::string_view Shona = "sn";
  static constexpr std::string_view Somali = "so";
  static constexpr std::string_view Albanian = "sq";
  // Serbian, Croatian "hr" and Bosnian "bs" are three separate entries, with no constant that
  // covers them together.
  static constexpr std::string_view Serbian = "sr";
  static constexpr std::string_view Swati = "ss";
  static constexpr std::string_view Sundanese = "su";
  // Swedish is "sv" and Swahili, next, is "sw"; "se" is the country code of Sweden.
  static constexpr std::string_view Swedish = "sv";
  static constexpr std::string_view Swahili = "sw";
  static constexpr std::string_view Tamil = "ta";
  static constexpr std::string_view Telugu = "te";
  static constexpr std::string_view Tajik = "tg";
  static constexpr std::string_view Thai = "th";
  static constexpr std::string_view Tigrinya = "ti";
  static constexpr std::string_view Turkmen = "tk";
  // Tagalog and Filipino, at the end of the list, are separate entries, so text stored under "tl"
  // is not found under "fil".
  static constexpr std::string_view Tagalog = "tl";
  static constexpr std::string_view Tswana = "tn";
  static constexpr std::string_view Tonga = "to";
  static constexpr std::string_view Turkish = "tr";
  static constexpr std::string_view Tsonga = "ts";
  static constexpr std::string_view Tatar = "tt";
  // Not Taiwan: a bare "tw" is Twi, and Traditional Chinese is "zh-tw".
  static constexpr std::string_view Twi = "tw";
  static constexpr std::string_view Tahitian = "ty";
  static constexpr std::string_view Uighur = "ug";
  // Ukrainian, not the United Kingdom, whose English falls under "en".
  static constexpr std::string_view Ukrainian = "uk";
  static constexpr std::string_view Urdu = "ur";
  static constexpr std::string_view Uzbek = "uz";
  static constexpr std::string_view Venda = "ve";
  static constexpr std::string_view Vietnamese = "vi";
  static constexpr std::string_view Walloon = "wa";
  static constexpr std::string_view Wolof = "wo";
  static constexpr std::string_view Xhosa = "xh";
  static constexpr std::string_view Yiddish = "yi";
  static constexpr std::string_view Yoruba = "yo";
  static constexpr std::string_view Zhuang = "za";
  // The region part is lower case as well, so "zh-CN" and a bare "zh" are not equal to either
  // Chinese code. A tag with the region in capitals has to be lowered first, and a script tag such
  // as "zh-Hans" has to be mapped.
  static constexpr std::string_view ChineseSimplified = "zh-cn";
  static constexpr std::string_view ChineseTraditional = "zh-tw";
  static constexpr std::string_view Zulu = "zu";
  // The one three-letter code, so code that keeps just the first two letters of a tag would turn
  // it into "fi", which is Finnish.
  static constexpr std::string_view Filipino = "fil";

  // Every (code, name) pair in declaration order.
  static const std::array<std::pair<std::string_view, std::string_view>, 173>& All();

  // True for one of the catalogue's codes (exact, case-sensitive).
  static bool ContainsCode(std::string_view code);
  // Code to name, ordered by code.
  static const std::map<std::string, std::string, std::less<>>& GetCodeToNameMap();
  // A new, modifiable copy of the code-to-name map.
  static std::map<std::string, std::string, std::less<>> GetLanguageCodeIDMap();
};

}  // namespace bc::data
