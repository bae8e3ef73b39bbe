// A buffer read once from its start, whose memory goes back to the system as the reading goes
// on: opening a large file then holds about the larger of its bytes and its text, not both.
#pragma once

#include <QByteArray>

class ConsumedBytes {
 public:
  // bytes must outlive this. Only a buffer bytes alone holds is ever given back: a copy shared
  // with anyone else, or raw data bytes merely points at, is left as it is.
  explicit ConsumedBytes(const QByteArray& bytes);

  // Gives back the whole memory pages that lie before end; what was there must not be read
  // again (it may read as zeros). Nothing happens where there is no way to give memory back.
  void GiveBackBefore(qsizetype end);

  // How many of the bytes, from the start, have been given back.
  qsizetype GivenBack() const { return m_given; }

 private:
  const QByteArray& m_bytes;
  qsizetype m_given = 0;
};
