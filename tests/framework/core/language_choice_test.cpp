// The catalogue the environment asks for, as gettext reads it: which variable wins, when
// LANGUAGE counts, the C locale with a codeset, and the fallbacks between regions.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/core/AfxLanguage.h"

namespace {

const std::vector<std::string> kBuiltIn = {"de", "es", "fr", "it", "ja", "ko", "nl", "pl", "pt_BR", "ru", "zh_CN"};

struct Case {
  std::map<std::string, std::string> env;
  const char* chosen;  // "" is English
  std::vector<std::string> available = kBuiltIn;
};

TEST(LanguageChoice, AsGettextReadsTheEnvironment) {
  const Case cases[] = {
      {{}, ""},
      {{{"LANG", "de_DE.UTF-8"}}, "de"},
      // The C locale means the program's own words, whatever LANGUAGE lists; C.UTF-8 is the C
      // locale with UTF-8 text, so it counts as C.
      {{{"LANG", "C"}, {"LANGUAGE", "de"}}, ""},
      {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, ""},
      {{{"LANG", "C.utf8"}, {"LANGUAGE", "fr:de"}}, ""},
      {{{"LANG", "POSIX"}, {"LANGUAGE", "de"}}, ""},
      {{{"LANGUAGE", "de"}}, ""},  // no locale at all is C
      {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "C.UTF-8"}}, ""},
      {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "C"}, {"LANGUAGE", "de"}}, ""},
      // Any other locale lets LANGUAGE decide, best first, and only LANGUAGE then.
      {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "de"}}, "de"},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "sv:fr:de"}}, "fr"},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "sv"}}, ""},
      {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "::de:"}}, "de"},
      {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "C:de"}}, ""},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en:de"}}, ""},   // English asked for first
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en_GB"}}, ""},
      // LC_ALL over LC_MESSAGES over LANG; an empty one does not count.
      {{{"LC_ALL", "ru_RU.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, "ru"},
      {{{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "ja"},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "fr_FR.UTF-8"}}, "fr"},
      // The codeset and modifier do not matter; a region falls back to its language.
      {{{"LANG", "de_AT.UTF-8@euro"}}, "de"},
      {{{"LANG", "nl_BE"}}, "nl"},
      {{{"LANG", "fr_CA.UTF-8"}, {"LANGUAGE", "es_MX:de"}}, "es"},
      {{{"LANG", "zh_CN.GB18030"}}, "zh_CN"},
      // A language with one regional catalogue finds it: Portuguese reads Brazilian Portuguese
      // rather than English. Traditional Chinese regions are not handed Simplified Chinese.
      {{{"LANG", "pt_PT.UTF-8"}}, "pt_BR"},
      {{{"LANG", "pt"}}, "pt_BR"},
      {{{"LANG", "zh_SG.UTF-8"}}, "zh_CN"},
      {{{"LANG", "zh_TW.UTF-8"}}, ""},
      {{{"LANG", "zh_HK.UTF-8"}, {"LANGUAGE", "zh_HK:zh_TW"}}, ""},
      {{{"LANG", "zh_TW.UTF-8"}, {"LANGUAGE", "zh_TW:ja"}}, "ja"},
      {{{"LANG", "pt_AO.UTF-8"}}, "", {"pt_BR", "pt_PT"}},  // two regions: neither is "the" one
      {{{"LANG", "pt_PT.UTF-8"}}, "pt_PT", {"pt_BR", "pt_PT"}},
      {{{"LANG", "sv_SE.UTF-8"}}, ""},
      {{{"LANG", "sr_RS@latin"}}, ""},
  };
  for (const Case& c : cases) {
    std::string described;
    for (const auto& [name, value] : c.env) described += name + "=" + value + " ";
    const std::string chosen = AfxChooseLanguage(
        [&](const char* name) {
          auto it = c.env.find(name);
          return it == c.env.end() ? std::string() : it->second;
        },
        c.available);
    EXPECT_EQ(chosen, c.chosen) << described;
  }
}

TEST(LanguageChoice, TheCLocaleByName) {
  for (const char* name : {"C", "POSIX", "C.UTF-8", "C.utf8", "C@mod", "POSIX.UTF-8"}) EXPECT_TRUE(AfxIsCLocale(name)) << name;
  for (const char* name : {"", "de_DE", "Ca", "ca_ES", "CC", "en_US.UTF-8", "c"}) EXPECT_FALSE(AfxIsCLocale(name)) << name;
}

}  // namespace
