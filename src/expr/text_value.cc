#include "expr/text_value.h"

#include "host/numbers.h"

namespace korvane {

double TextValueByText(double value) {
  char buffer[kDecimalTextMax];
  std::size_t len = WriteDecimalText(value, buffer);
  return ReadNumberPrefix(std::string_view(buffer, len)).value;
}

double TextValueSlow(double value) { return TextValueByText(value); }

}  // namespace korvane
