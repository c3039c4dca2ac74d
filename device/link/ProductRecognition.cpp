/*
 * Recognises the device by its product name: code units up to U+0020 are skipped at both ends, and
 * what is left must equal the product string exactly, case included, so an empty name never
 * matches.
 */
#include "link/ProductRecognition.h"

namespace vantrel {

bool IsVantrelProduct(const QString& productName) {
  qsizetype first = 0;
  qsizetype last = productName.size();
  while (first < last && productName[first].unicode() <= 0x20) {
    ++first;
  }
  while (last > first && productName[last - 1].unicode() <= 0x20) {
    --last;
  }
  return QStringView(productName).sliced(first, last - first) == QStringView(kProductString);
}

}  // namespace vantrel
