/*
 * Stores the painter, attribute device and printing flag it is given.
 */
#include "CDC.h"

CDC::CDC(QPainter* painter, QPaintDevice* attribDevice, BOOL bPrinting)
    : m_pPainter(painter), m_pAttribDevice(attribDevice), m_bPrinting(bPrinting) {}
