#include "framework/core/AfxLanguage.h"

#include <algorithm>

namespace {

struct LocaleName {
  std::string language;  // "pt"
  std::string region;    // "BR", or empty
};

// "pt_BR.UTF-8@mod" -> {"pt", "BR"}; the codeset and modifier say nothing about the language.
LocaleName Parse(std::string_view name) {
  name = name.substr(0, std::min(name.find('.'), name.find('@')));
  const std::size_t sep = name.find('_');
  return {std::string(name.substr(0, sep)), sep == std::string_view::npos ? std::string() : std::string(name.substr(sep + 1))};
}

bool Has(const std::vector<std::string>& available, const std::string& code) {
  return std::find(available.begin(), available.end(), code) != available.end();
}

// The catalogue for one entry of the list, or "" when there is none.
std::string Find(const LocaleName& wanted, const std::vector<std::string>& available) {
  if (!wanted.region.empty() && Has(available, wanted.language + "_" + wanted.region))
    return wanted.language + "_" + wanted.region;
  // Traditional Chinese readers are not handed Simplified Chinese.
  if (wanted.language == "zh" && (wanted.region == "TW" || wanted.region == "HK" || wanted.region == "MO"))
    return {};
  if (Has(available, wanted.language)) return wanted.language;
  // The language alone: its one regional catalogue, if it has exactly one.
  std::string found;
  for (const std::string& code : available) {
    if (code.size() > wanted.language.size() && code.starts_with(wanted.language + "_")) {
      if (!found.empty()) return {};
      found = code;
    }
  }
  return found;
}

}  // namespace

bool AfxIsCLocale(std::string_view name) {
  const std::string_view base = name.substr(0, std::min(name.find('.'), name.find('@')));
  return base == "C" || base == "POSIX";
}

std::string AfxChooseLanguage(const std::function<std::string(const char*)>& env,
                              const std::vector<std::string>& available) {
  std::string locale;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = env(variable);
    if (!locale.empty()) break;
  }
  if (locale.empty() || AfxIsCLocale(locale)) return {};
  std::string list = env("LANGUAGE");
  if (list.empty()) list = locale;
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t end = std::min(list.find(':', start), list.size());
    const std::string_view entry = std::string_view(list).substr(start, end - start);
    start = end + 1;
    if (entry.empty()) continue;
    if (AfxIsCLocale(entry)) return {};
    const LocaleName wanted = Parse(entry);
    if (wanted.language == "en") return {};
    std::string found = Find(wanted, available);
    if (!found.empty()) return found;
  }
  return {};
}
