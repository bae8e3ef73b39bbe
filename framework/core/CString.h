// An 8-bit character string, as the old library's CString. The bytes are whatever the caller put
// in; text shown on screen is read as UTF-8.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

#include "framework/core/AfxTypes.h"

class CString {
 public:
  CString() = default;
  CString(const char* psz) : m_str(psz ? psz : "") {}  // NOLINT: implicit, as the old one
  CString(const char* p, int nLength) : m_str(p, static_cast<std::size_t>(nLength)) {}
  CString(std::string s) : m_str(std::move(s)) {}  // NOLINT
  CString(std::string_view s) : m_str(s) {}        // NOLINT

  int GetLength() const { return static_cast<int>(m_str.size()); }
  bool IsEmpty() const { return m_str.empty(); }
  void Empty() { m_str.clear(); }

  operator LPCTSTR() const { return m_str.c_str(); }  // NOLINT
  const std::string& str() const { return m_str; }
  std::string& str() { return m_str; }

  CString& operator=(const char* psz) {
    m_str = psz ? psz : "";
    return *this;
  }
  CString& operator+=(const CString& s) {
    m_str += s.m_str;
    return *this;
  }
  CString& operator+=(const char* psz) {
    if (psz) m_str += psz;
    return *this;
  }
  CString& operator+=(char ch) {
    m_str += ch;
    return *this;
  }
  friend CString operator+(CString a, const CString& b) { return a += b; }
  friend CString operator+(CString a, const char* b) { return a += b; }
  friend CString operator+(const char* a, const CString& b) { return CString(a) += b; }
  friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
  friend bool operator==(const CString& a, const char* b) { return a.m_str == (b ? b : ""); }

  int Find(char ch, int nStart = 0) const;
  int Find(const char* psz, int nStart = 0) const;
  CString Left(int nCount) const;
  CString Mid(int nFirst) const;
  CString Mid(int nFirst, int nCount) const;

  // printf-style formatting, replacing the contents.
  void Format(const char* fmt, ...)
#if defined(__GNUC__)
      __attribute__((format(printf, 2, 3)))
#endif
      ;
  void FormatV(const char* fmt, va_list args);

  // The string table entry nID (see AfxLoadString); FALSE and empty when there is none.
  BOOL LoadString(UINT nID);

 private:
  std::string m_str;
};
