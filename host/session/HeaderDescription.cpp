#include "HeaderDescription.h"

#include "ZRKCheckHeader.h"
#include "ZRKCommandHeader.h"

namespace zrkframe::host {

namespace {

std::string CheckState(int checked) {
  if (checked == 0) return "unchecked";
  if (checked == 1) return "checked";
  return "checked (" + std::to_string(checked) + ")";
}

std::string CommandState(const HeaderState& state) {
  const std::string command = "cmd " + std::to_string(state.value);
  if (!state.hasCheckBehaviour) return command;
  if (state.value == ZRKAfrCommandChecked) return "checked (" + command + ")";
  if (state.value == ZRKAfrCommandUnchecked) return "unchecked (" + command + ")";
  return command;
}

}  // namespace

HeaderState ReadState(ZRKCommandHeader& header) {
  HeaderState state;
  const ZRKCheckHeader* check = ZRKSysDynamicCast<ZRKCheckHeader>(&header);
  state.isCheckHeader = check != nullptr;
  state.hasCheckBehaviour = !check && header.GetBehavior() == ZRKAfrHeaderCheck;
  state.value = check ? check->IsChecked() : header.GetCmdState();
  state.unavailable = header.IsUnavailable();
  return state;
}

std::string DescribeState(const HeaderState& state) {
  std::string text = state.isCheckHeader ? CheckState(state.value) : CommandState(state);
  if (state.unavailable) text += ", unavailable";
  return text;
}

std::string DescribeState(ZRKCommandHeader& header) { return DescribeState(ReadState(header)); }

}  // namespace zrkframe::host
