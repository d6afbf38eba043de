// What the frame tells a host when a repository changes: which key moved, with its values before
// and after, or which file was saved, or why a save failed.
//
// The current frame raises ZRKRepositoryChangeNotification::EventName() on its publisher
// ZRKFrame::RepositoryChangePublisher() for every settings and preference repository it has
// opened: once per key whose values a write, a removal, a rollback, a save's merge or another
// process's save changed, once per save that wrote the repository's file, and once per save that
// failed. A host learns what an action did from these alone, at the cost of what changed, and
// never reads every key of every repository nor stats a file to find out. A call that leaves a
// value as it was raises nothing; nothing is raised while nobody listens. Dispatch follows the
// rules of every frame event. The notification and what it points to are valid during the
// callback only.
#pragma once

#include "ZRKEventSubscriber.h"
#include "ZRKFrameExport.h"
#include "ZRKNotification.h"

#include <string>
#include <vector>

class ZRK_FRAME_API ZRKRepositoryChangeNotification : public ZRKNotification {
 public:
  // What the notification tells.
  enum class Change {
    Value,       // GetKey's values went from GetBefore to GetNow
    Saved,       // the repository's file was written
    SaveFailed,  // a save failed for GetReason; the changes stay unsaved in memory
  };

  // The change, as pointers into the repository's state, valid during the callback only.
  struct Description {
    const std::string* repository;   // the repository's name
    bool preferences;                // a preference repository, else a settings repository
    Change change;                   // what the notification tells
    const std::string* filePath;     // the repository's file
    const std::string* key;          // Value: the key; else null
    const std::vector<int>* before;  // Value: null when the key was not stored
    const std::vector<int>* now;     // Value: null when the key is removed
    const std::string* reason;       // SaveFailed: why; else null
    bool fromAnotherProcess;         // Value: brought in from what another process saved
  };

  // description's pointers are borrowed: the notification lives only while it is raised.
  explicit ZRKRepositoryChangeNotification(const Description& description);

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

  // The event the frame's repository change publisher raises with this notification.
  static ZRKCallbackEvent EventName();

  // What changed.
  const Description& Get() const { return description_; }

 protected:
  ~ZRKRepositoryChangeNotification() override;

 private:
  Description description_;
};
