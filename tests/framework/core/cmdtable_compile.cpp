// Compiled, never run, by the command_table_* tests: a table entry whose handler belongs to a
// class outside the table's class and its bases must not compile. With CMDTABLE_WRONG_CLASS the
// entry names a handler of an unrelated command target; without it, the same entry names the
// base's handler and compiles.
#include "framework/core/CCmdTarget.h"

namespace {

class Base : public CCmdTarget {
 public:
  void OnPing() {}
};

class Unrelated : public CCmdTarget {
 public:
  void OnPing() {}
};

#ifdef CMDTABLE_WRONG_CLASS
using HandlerClass = Unrelated;
#else
using HandlerClass = Base;
#endif

class Table : public Base {
 public:
  static const AFX_MSGMAP messageMap;
  const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }
  void OnOwn() {}

 protected:
  static const AFX_MSGMAP_ENTRY_OF<Table> messageEntries[];
};

const AFX_MSGMAP_ENTRY_OF<Table> Table::messageEntries[] = {
    ON_COMMAND<&Table::OnOwn>(1),
    ON_COMMAND<&HandlerClass::OnPing>(2),
};
const AFX_MSGMAP Table::messageMap = {&CCmdTarget::messageMap, messageEntries};

}  // namespace

const AFX_MSGMAP* CmdTableCompileProbe() { return Table().GetMessageMap(); }
