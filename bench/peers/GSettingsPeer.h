// The peer of a check-header click: the same user-level work done through GLib's GSettings on
// its keyfile backend. N widgets are bound to int keys of one settings object; clicking widget 0
// toggles its key, which the backend writes and persists at once, and the widgets that are told
// re-read their own key.
//
// Two ways for a widget to be told: a handler on "changed::KEY" of its own key only (what
// binding a property to a key does: only the bound widget hears of it), or a handler on
// "changed", which every widget hears for every key, as every bound header hears every
// modification of its repository.
//
// The backend fsyncs the new file before renaming it over the old one but leaves the folder
// unsynced; Click can add the folder's fsync, which gives the durability of the frame's save.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zrkbench {

class GSettingsPeer {
 public:
  enum class Signal { PerKey, PerWidget };

  // The schemas (of 1, 100 and 10,000 keys) are compiled once, into a temporary folder of their
  // own, when the first peer is made.
  GSettingsPeer(const std::string& dataFolder, int widgets, Signal signal);
  GSettingsPeer(const GSettingsPeer&) = delete;
  GSettingsPeer& operator=(const GSettingsPeer&) = delete;
  ~GSettingsPeer();

  // Empty when the peer is ready, else what failed.
  const std::string& Problem() const { return problem_; }
  // Widget 0 is clicked; syncFolder adds the fsync of the file's folder. False when the value
  // did not reach the widget or the folder could not be synced.
  bool Click(bool syncFolder);
  // How many widget handlers ran, in all.
  long Notified() const { return notified_; }
  const std::string& FilePath() const { return filePath_; }
  // Dispatches what the file monitors queued on the main context; kept out of the timing.
  void Drain();

 private:
  struct Widget;
  struct Handles;
  // A widget's handler: it reads its own key.
  static void OnChanged(void* settings, const char* key, void* data);

  std::string problem_;
  std::string filePath_;
  std::string folder_;
  std::unique_ptr<Handles> handles_;
  std::vector<std::unique_ptr<Widget>> widgets_;
  long notified_ = 0;
};

}  // namespace zrkbench
