/*
 * Forwards each transfer straight to the attached file with no buffering here, so the file's
 * position and exceptions are the archive's too.
 */
#include "framework/core/CArchive.h"

#include "framework/core/CFile.h"

QByteArray CArchive::ReadAll(qint64 nMaxBytes) { return m_pFile->ReadToEnd(nMaxBytes); }

UINT CArchive::Read(void* lpBuf, UINT nMax) { return m_pFile->Read(lpBuf, nMax); }

void CArchive::Write(const void* lpBuf, UINT nMax) { m_pFile->Write(lpBuf, nMax); }

void CArchive::WriteBytes(const QByteArray& bytes) { m_pFile->WriteBytes(bytes); }
