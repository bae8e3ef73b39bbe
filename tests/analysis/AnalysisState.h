// Keeps the analysis's module state from leaking from one test into the next.
#pragma once

#include <cstring>

#include <gtest/gtest.h>

#include "analysis/PitchClassSet.h"

class AnalysisStateTest : public ::testing::Test {
 protected:
  void SetUp() override { Save(); }
  void TearDown() override { Restore(); }

 private:
  void Save() {
    m_override = AccidentalOverride;
    m_current = CurrentAccidental;
    std::memcpy(m_buffer, NoteNameBuffer, sizeof m_buffer);
  }
  void Restore() {
    AccidentalOverride = m_override;
    CurrentAccidental = m_current;
    std::memcpy(NoteNameBuffer, m_buffer, sizeof m_buffer);
  }

  Accidental m_override = 0;
  Accidental m_current = 0;
  char m_buffer[3] = {};
};
