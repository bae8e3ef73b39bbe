// A device context: a QPainter on a printer, or on the preview's page, and the printer whose
// measures the drawing follows (the old platform's "attribute" device).
#pragma once

#include "framework/core/AfxTypes.h"

class QPainter;
class QPaintDevice;

class CDC {
 public:
  CDC(QPainter* painter, QPaintDevice* attribDevice);
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  QPainter* GetPainter() const { return m_pPainter; }
  // The device whose resolution and font metrics the drawing is laid out with: the printer,
  // also while the painter draws on the preview's screen page.
  QPaintDevice* GetAttribDevice() const { return m_pAttribDevice; }

 private:
  QPainter* m_pPainter;
  QPaintDevice* m_pAttribDevice;
};
