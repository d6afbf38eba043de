// The command states of a header with check behaviour, whose check state is its command state.
#pragma once

namespace zrkframe {

inline constexpr int kCheckedCommandState = 3;
inline constexpr int kUncheckedCommandState = 0;

}  // namespace zrkframe
