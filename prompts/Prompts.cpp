/*
 * Holds the one pointer to the prompts in use, which ScopedPrompts swaps and puts back.
 */
#include "prompts/Prompts.h"

#include <QDialog>

namespace {
// Returns the pointer itself by reference, so that a scope can assign to it.
Prompts*& Current() {
  static QtPrompts qt;
  static Prompts* current = &qt;
  return current;
}
}  // namespace

int Prompts::RunModal(QDialog& dialog) { return dialog.exec(); }

Prompts& CurrentPrompts() { return *Current(); }

ScopedPrompts::ScopedPrompts(Prompts& prompts) : m_previous(Current()) { Current() = &prompts; }

ScopedPrompts::~ScopedPrompts() { Current() = m_previous; }
