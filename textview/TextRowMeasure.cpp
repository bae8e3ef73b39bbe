#include "textview/TextRowMeasure.h"

#include <QTextLayout>
#include <QTextLine>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>

struct TextRowMeasure::Shared {
  TextLineSource text;
  QString font;  // described, so that each thread makes a font of its own (a QFont's caches are not shared safely)
  QTextOption option;
  qreal width = 0;
  qsizetype stretch = 0;
  std::vector<qsizetype> partStarts;  // the first the true row start, the others guessed
  std::vector<Laid> parts;
  std::atomic<bool> stop{false};
  std::mutex mutex;
  std::condition_variable finished;
  int pending = 0;
};

namespace {

// A guessed row start near `at`: the start of the next word if one begins soon, never inside
// a surrogate pair.
qsizetype GuessRowStart(const TextLineSource& text, qsizetype at) {
  const qsizetype from = std::max<qsizetype>(at - 1, 0);
  const QString near = text.Mid(from, 257);
  for (qsizetype i = std::max<qsizetype>(at, 1) - from; i < near.size(); ++i)
    if (near.at(i - 1).isSpace() && !near.at(i).isSpace()) return from + i;
  if (at < text.Size() && text.At(at).isLowSurrogate()) ++at;
  return at;
}

}  // namespace

TextRowMeasure::Laid TextRowMeasure::LayOut(const TextLineSource& text, qsizetype from, qsizetype until, const QFont& font,
                                            const QTextOption& option, qreal width, qsizetype stretch,
                                            const std::atomic<bool>* stop) {
  Laid laid;
  qsizetype pos = from;
  const bool noWrap = option.wrapMode() == QTextOption::NoWrap;
  while (pos < text.Size() && !(stop && stop->load(std::memory_order_relaxed))) {
    qsizetype length = text.Size() - pos;
    const bool last = noWrap || length <= stretch;
    if (!last) {
      length = stretch;
      if (QChar::isHighSurrogate(text.At(pos + length - 1).unicode())) ++length;
    }
    QTextLayout layout(text.Mid(pos, length), font);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) line.setLineWidth(width);
    layout.endLayout();
    const int rows = layout.lineCount();
    // The last row of a stretch that is not the line's end may be cut short: it is laid out again.
    const int kept = !last && rows > 1 ? rows - 1 : rows;
    for (int i = 0; i < kept; ++i) laid.starts.push_back(pos + layout.lineAt(i).textStart());
    pos = kept < rows ? pos + layout.lineAt(kept).textStart() : pos + length;
    if (pos >= until) break;
  }
  laid.next = pos;
  return laid;
}

TextRowMeasure::TextRowMeasure(TextLineSource text, qsizetype from, const QFont& font, const QTextOption& option,
                               qreal width, qsizetype stretch, qsizetype minPart)
    : m_shared(std::make_shared<Shared>()), m_from(from) {
  Shared& s = *m_shared;
  s.text = std::move(text);
  s.font = font.toString();
  s.option = option;
  s.width = width;
  s.stretch = stretch;
  const qsizetype rest = s.text.Size() - from;
  const int threads = std::clamp(QThread::idealThreadCount(), 1, 8);
  const auto count = static_cast<int>(std::clamp<qsizetype>(rest / std::max<qsizetype>(minPart, 1), 1, threads));
  s.partStarts.push_back(from);
  for (int k = 1; k < count; ++k) {
    const qsizetype at = GuessRowStart(s.text, from + rest * k / count);
    if (at > s.partStarts.back() && at < s.text.Size()) s.partStarts.push_back(at);
  }
  s.parts.resize(s.partStarts.size());
  s.pending = static_cast<int>(s.partStarts.size());
  for (std::size_t k = 0; k < s.partStarts.size(); ++k) {
    QThreadPool::globalInstance()->start([shared = m_shared, k] {
      Shared& s = *shared;
      QFont own;
      own.fromString(s.font);
      const qsizetype until = k + 1 < s.partStarts.size() ? s.partStarts[k + 1] : s.text.Size();
      Laid laid = LayOut(s.text, s.partStarts[k], until, own, s.option, s.width, s.stretch, &s.stop);
      std::lock_guard<std::mutex> lock(s.mutex);
      s.parts[k] = std::move(laid);
      if (--s.pending == 0) s.finished.notify_all();
    });
  }
}

TextRowMeasure::~TextRowMeasure() { m_shared->stop = true; }

int TextRowMeasure::Parts() const { return static_cast<int>(m_shared->partStarts.size()); }

bool TextRowMeasure::Done() const {
  std::lock_guard<std::mutex> lock(m_shared->mutex);
  return m_shared->pending == 0;
}

std::vector<qsizetype> TextRowMeasure::Rows() {
  Shared& s = *m_shared;
  {
    std::unique_lock<std::mutex> lock(s.mutex);
    s.finished.wait(lock, [&] { return s.pending == 0; });
  }
  QFont font;
  font.fromString(s.font);
  // The first part began at a true row start; each next one counts from where the rows that
  // follow from the true ones meet its own.
  std::vector<qsizetype> rows = std::move(s.parts[0].starts);
  qsizetype next = s.parts[0].next;
  for (std::size_t k = 1; k < s.parts.size(); ++k) {
    const std::vector<qsizetype>& guessed = s.parts[k].starts;
    bool met = false;
    while (!met && next < s.text.Size() && !guessed.empty() && next <= guessed.back()) {
      if (std::binary_search(guessed.begin(), guessed.end(), next)) {
        met = true;
        break;
      }
      // One stretch more of the true rows, each start looked for among the guessed ones.
      Laid step = LayOut(s.text, next, next + 1, font, s.option, s.width, s.stretch);
      for (qsizetype start : step.starts) {
        if (std::binary_search(guessed.begin(), guessed.end(), start)) {
          next = start;
          met = true;
          break;
        }
        rows.push_back(start);
      }
      if (!met) next = step.next;
    }
    if (met) {
      ++m_met;
      rows.insert(rows.end(), std::lower_bound(guessed.begin(), guessed.end(), next), guessed.end());
      next = s.parts[k].next;
    }
  }
  // Past the last part's guessed rows (none met them): the rest the plain way.
  if (next < s.text.Size()) {
    Laid rest = LayOut(s.text, next, s.text.Size(), font, s.option, s.width, s.stretch);
    rows.insert(rows.end(), rest.starts.begin(), rest.starts.end());
  }
  return rows;
}
