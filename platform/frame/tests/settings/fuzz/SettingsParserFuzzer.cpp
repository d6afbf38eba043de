// Feeds any bytes to the settings parser. It must never crash, must say where a text goes wrong,
// and what it accepts must come back unchanged through the writer.
//
// Run without a corpus folder, the fuzzer starts from the seeds kept beside this file; given
// folders, it uses those as libFuzzer does.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "settings/store/SettingsText.h"

namespace {

std::size_t CountLines(std::string_view text) {
  std::size_t lines = 1;
  for (const char c : text) lines += c == '\n' ? 1 : 0;
  return lines;
}

bool NamesACorpus(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (argv[i][0] != '-' || std::strncmp(argv[i], "-seed_inputs=", 13) == 0) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  if (NamesACorpus(*argc, *argv)) return 0;
  std::string seeds = "-seed_inputs=";
  std::error_code code;
  for (const auto& entry : std::filesystem::directory_iterator(ZRK_SETTINGS_FUZZ_SEEDS, code)) {
    if (seeds.back() != '=') seeds += ',';
    seeds += entry.path().string();
  }
  if (seeds.back() == '=') return 0;
  // libFuzzer reads its flags after this call; the arguments live for the whole run.
  static std::vector<char*> arguments(*argv, *argv + *argc);
  static std::string seedFlag = seeds;
  arguments.push_back(seedFlag.data());
  arguments.push_back(nullptr);
  *argc = static_cast<int>(arguments.size()) - 1;
  *argv = arguments.data();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const zrkframe::SettingsParseResult parsed = zrkframe::ParseSettings(text);
  if (!parsed.ok) {
    if (parsed.errorLine == 0 || parsed.errorLine > CountLines(text) || parsed.error.empty())
      __builtin_trap();
    return 0;
  }
  const zrkframe::SettingsParseResult again =
      zrkframe::ParseSettings(zrkframe::FormatSettings(parsed.values));
  if (!again.ok || again.values != parsed.values) __builtin_trap();
  return 0;
}
