#pragma once
// Which catalogue the program's texts come from, read from the environment as gettext reads it.
//
// The locale for messages is the first of LC_ALL, LC_MESSAGES and LANG that is set and not
// empty ("C" when none is). When that locale is the C locale ("C" or "POSIX", with or without
// a codeset or modifier: "C.UTF-8" counts as "C"), the texts are English and LANGUAGE is not
// read. Otherwise LANGUAGE, a list such as "fr:de", names the languages best first; without it
// the locale itself does. Each entry is ll[_CC][.codeset][@modifier]: tried as ll_CC, then as
// ll, where ll alone also finds the one regional catalogue of that language (pt_PT finds
// pt_BR) except that Chinese for Taiwan, Hong Kong and Macao never finds Simplified Chinese.
// An English entry ("en", "en_GB") or a C entry stops the search at English, as does the end of
// the list.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Whether a locale name is the C locale: "C", "POSIX", "C.UTF-8", "C.utf8@mod", ...
bool AfxIsCLocale(std::string_view name);

// The one of `available` (catalogue codes: "de", "pt_BR", "zh_CN") the environment asks for, or
// "" for English. `env` reads a variable: "" when it is unset.
std::string AfxChooseLanguage(const std::function<std::string(const char*)>& env,
                              const std::vector<std::string>& available);
