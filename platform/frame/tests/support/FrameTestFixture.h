// What the frame's tests share: a fresh frame per test in a temporary settings folder, a clean
// error log, and the check that every object a test made is gone when its frame has shut down.
#pragma once

#include "ZRK3DViewer.h"
#include "ZRKAfrCommandHeaderArgs.h"
#include "ZRKBoxingOfZRKString.h"
#include "ZRKBoxingOfint.h"
#include "ZRKCheckHeader.h"
#include "ZRKCmdContainer.h"
#include "ZRKCmdRep.h"
#include "ZRKCmdSeparator.h"
#include "ZRKCmdStarter.h"
#include "ZRKCommand.h"
#include "ZRKDialog.h"
#include "ZRKFrame.h"
#include "ZRKFrmEditor.h"
#include "ZRKFrmWindow.h"
#include "ZRKHeaderStateNotification.h"
#include "ZRKNotification.h"
#include "ZRKObjectAllocator.h"
#include "ZRKPathElement.h"
#include "ZRKSysLog.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace zrkframetest {

// Meta-classes are made on first need and kept for the process; making them all up front keeps
// them out of the live-object count of the test that happens to need one first.
inline void MakeFrameMetaClasses() {
  for (auto meta : {&ZRKEventSubscriber::MetaObject,
                    &ZRKNotification::MetaObject,
                    &ZRKHeaderStateNotification::MetaObject,
                    &ZRKCommand::MetaObject,
                    &ZRKCommandHeader::MetaObject,
                    &ZRKCheckHeader::MetaObject,
                    &ZRKAfrCommandHeaderArgs::MetaObject,
                    &ZRKAfrCommandHeaderArgsIterator::MetaObject,
                    &ZRKBoxingOfint::MetaObject,
                    &ZRKBoxingOfZRKString::MetaObject,
                    &ZRKCmdAccess::MetaObject,
                    &ZRKCmdContainer::MetaObject,
                    &ZRKCmdStarter::MetaObject,
                    &ZRKCmdSeparator::MetaObject,
                    &ZRKCmdRep::MetaObject,
                    &ZRKDialog::MetaObject,
                    &ZRKFrmEditor::MetaObject,
                    &ZRKFrmWindow::MetaObject,
                    &ZRKViewer::MetaObject,
                    &ZRK3DViewer::MetaObject,
                    &ZRKPathElement::MetaObject})
    ASSERT_NE(meta(), nullptr);
}

// Made fresh under $TMPDIR (else /tmp) and removed with everything in it.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    const char* base = getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/zrkframe-test-XXXXXX";
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Sets an environment variable (null: unsets it) for a scope and puts back what was there.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  ~ScopedEnvironment() {
    if (old_)
      setenv(name_.c_str(), old_->c_str(), 1);
    else
      unsetenv(name_.c_str());
  }

 private:
  std::string name_;
  std::optional<std::string> old_;
};

inline int ErrorLines() {
  int lines = 0;
  for (const ZRKLogEntry& entry : ZRKSysLog::Entries())
    if (entry.kind == ZRKLogKind::Error) ++lines;
  return lines;
}

inline std::string LastLogLine() {
  const auto entries = ZRKSysLog::Entries();
  return entries.empty() ? std::string() : entries.back().message;
}

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeFrameMetaClasses();
    ZRKSysLog::Clear();
    ZRKSysLog::SetEcho(false);
    ASSERT_FALSE(settings_.Path().empty());
    liveAtStart_ = ZRKObjectAllocator::LiveObjects();
    frame_ = std::make_unique<ZRKFrame>(settings_.Path());
  }

  void TearDown() override {
    ZRKObjectAllocator::FailNextAllocations(0);
    frame_.reset();
    EXPECT_EQ(ZRKObjectAllocator::LiveObjects(), liveAtStart_) << "objects outlived the frame";
    ZRKSysLog::SetEcho(true);
  }

  ZRKFrame& Frame() { return *frame_; }
  const std::string& SettingsFolder() const { return settings_.Path(); }

 private:
  TemporaryFolder settings_;
  long liveAtStart_ = 0;
  std::unique_ptr<ZRKFrame> frame_;
};

}  // namespace zrkframetest
