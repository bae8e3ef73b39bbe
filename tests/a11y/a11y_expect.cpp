// Prints, as JSON, what a screen reader should find in tonvista, worked out from the program's
// own resource table and analysis: the menu tree, the toolbar, the status bar's texts, the
// dialogs' controls and the report of a C major triad. walk.py compares the live program with
// it, so the expectation is never a second copy of the catalogue that could drift from it.
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/AnalysisReport.h"
#include "res/TonvistaResources.h"

namespace {

std::string Quote(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

// A menu or control text as it is read out: no mnemonic marks, "&&" a literal "&".
std::string Spoken(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

std::string Join(const std::vector<std::string>& parts) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? ", " : "") + parts[i];
  return out;
}

std::string MenuItems(const std::vector<CMenuItemResource>& items) {
  std::vector<std::string> out;
  for (const CMenuItemResource& item : items) {
    if (item.IsSeparator()) {
      out.push_back("{\"separator\": true}");
      continue;
    }
    std::string o = "{\"name\": " + Quote(Spoken(AfxMenuLabel(item.text)));
    const char mnemonic = AfxMenuMnemonic(item.text);
    o += ", \"mnemonic\": " + Quote(mnemonic ? std::string(1, mnemonic) : "");
    o += ", \"shortcut\": " + Quote(AfxMenuShortcutText(item.text));
    o += ", \"grayed\": " + std::string((item.flags & MF_GRAYED) ? "true" : "false");
    o += ", \"id\": " + std::to_string(item.nID);
    if (item.IsPopup()) o += ", \"items\": [" + MenuItems(item.items) + "]";
    out.push_back(o + "}");
  }
  return Join(out);
}

std::string ToolBar(UINT id) {
  std::vector<std::string> out;
  for (UINT cmd : AfxLoadToolBarResource(id)->items) {
    if (cmd == ID_SEPARATOR) {
      out.push_back("{\"separator\": true}");
      continue;
    }
    out.push_back("{\"name\": " + Quote(AfxLoadToolTip(cmd).str()) +
                  ", \"description\": " + Quote(AfxLoadPrompt(cmd).str()) +
                  ", \"id\": " + std::to_string(cmd) + "}");
  }
  return Join(out);
}

const char* KindName(CDialogItemKind kind) {
  switch (kind) {
    case CDialogItemKind::PushButton: return "push button";
    case CDialogItemKind::CheckBox: return "check box";
    case CDialogItemKind::Static: return "label";
    case CDialogItemKind::Icon: return "icon";
  }
  return "";
}

std::string Dialog(UINT id) {
  const CDialogResource* d = AfxLoadDialog(id);
  std::vector<std::string> controls;
  for (const CDialogItemResource& item : d->items) {
    // Text that SS_NOPREFIX keeps as it stands shows every "&".
    const bool literal = item.kind == CDialogItemKind::Static && (item.style & SS_NOPREFIX);
    controls.push_back("{\"role\": " + Quote(KindName(item.kind)) +
                       ", \"name\": " + Quote(literal ? item.text : Spoken(item.text)) +
                       ", \"description\": " + Quote(item.description) +
                       ", \"id\": " + std::to_string(item.nID) +
                       ", \"tabstop\": " + ((item.style & WS_TABSTOP) ? "true" : "false") +
                       ", \"default\": " +
                       ((item.kind == CDialogItemKind::PushButton && (item.style & BS_DEFPUSHBUTTON))
                            ? "true" : "false") + "}");
  }
  return "{\"caption\": " + Quote(d->caption) + ", \"controls\": [" + Join(controls) + "]}";
}

}  // namespace

int main() {
  AfxSetResourceTable(&TonvistaResources());
  const CMenuResource* menu = AfxLoadMenu(IDR_MAINFRAME);
  std::printf("{\n");
  std::printf(" \"app_title\": %s,\n", Quote(AfxLoadString(AFX_IDS_APP_TITLE).str()).c_str());
  std::printf(" \"idle_message\": %s,\n", Quote(AfxLoadString(AFX_IDS_IDLEMESSAGE).str()).c_str());
  std::printf(" \"indicators\": [%s],\n",
              Join({Quote(AfxLoadString(ID_INDICATOR_CAPS).str()), Quote(AfxLoadString(ID_INDICATOR_NUM).str()),
                    Quote(AfxLoadString(ID_INDICATOR_SCRL).str())}).c_str());
  std::printf(" \"menus\": [%s],\n", MenuItems(menu->items).c_str());
  std::printf(" \"toolbar\": [%s],\n", ToolBar(IDR_MAINFRAME).c_str());
  std::printf(" \"input_scale\": %s,\n", Dialog(IDD_INPUTSCALE).c_str());
  std::printf(" \"about\": %s,\n", Dialog(IDD_ABOUTBOX).c_str());
  // C, E and G ticked, no accidental forced.
  std::printf(" \"report_c_e_g\": %s\n", Quote(BuildAnalysisReport(0x091, 0)).c_str());
  std::printf("}\n");
  return 0;
}
