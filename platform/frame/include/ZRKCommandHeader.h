// A command header: the object behind a toolbar button or menu item, listed in the frame's
// header list under its ID.
//
// A header enters the list of the current frame when constructed (a clone does not), and leaves
// it when deleted; the list owns it. GetHeaderFromList(id, 0) gives the newest header constructed
// under id; older ones under the same id stay alive, shadowed, until the frame shuts down.
//
// StartCommand creates the header's command through the dictionary entry of its command class,
// loading the header's module first when the class is not in the dictionary. While it creates
// the command, ZRKAfrGetArguments() answers the header's arguments and, for a header with check
// behaviour, "ZRKAfrCheckState" (1 when the command state is 3, else 0).
//
// A header with check behaviour (SetBehavior(1)) is a check button whose state is the command
// state: a click toggles 0 <-> 3 before StartCommand runs (see ZRKFrame::Click).
#pragma once

#include <string>

#include "ZRKEventSubscriber.h"
#include "ZRKFrameExport.h"
#include "ZRKString.h"

class ZRKAfrCommandHeaderArgs;
class ZRKCmdRep;
class ZRKCmdStarter;
class ZRKCommand;
class ZRKDialog;
struct ZRKSettingBinding;

// What a click does to a header: nothing more than start its command, or toggle its command state first
// (check behaviour).
enum ZRKAfrHeaderBehavior {
  ZRKAfrHeaderPlain = 0,
  ZRKAfrHeaderCheck = 1,
};

// The command states a click toggles between on a header with check behaviour.
enum ZRKAfrCheckCommandState : int {
  ZRKAfrCommandUnchecked = 0,
  ZRKAfrCommandChecked = 3,
};

// Availability modes, one bit each.
enum ZRKFrmAvailabilityMode : unsigned int {
  ZRKFrmAvailabilityMode4 = 4,
  ZRKFrmAvailabilityMode8 = 8,
  ZRKFrmAvailabilityMode16 = 16,
  ZRKFrmAvailabilityMode32 = 32,
};

// Whether a header is available in a mode.
enum ZRKFrmState {
  ZRKFrmUnavailable = 0,
  ZRKFrmAvailable = 1,
};

// The base of every header (see above). Listed headers belong to the frame's list; a clone
// belongs to its caller.
class ZRK_FRAME_API ZRKCommandHeader : public ZRKEventSubscriber {
 public:
  // state: the header's initial availability, 1 for available.
  ZRKCommandHeader(const ZRKString& id, const ZRKString& module, const ZRKString& commandClass,
                   void* argument, int state);
  ~ZRKCommandHeader() override;

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

  // A copy that is not listed; null when the allocation fails.
  virtual ZRKCommandHeader* Clone();
  // Level 0 or less: the frame's resource file of command headers; any higher level: the same.
  virtual ZRKString GetResourceFile(int level);
  // The command created, or null (no such command class, or the factory gave null).
  virtual ZRKCommand* StartCommand();
  // The framework (module) the header's class belongs to; each module's header classes give their
  // own.
  virtual const char* GetFW();
  // Called when the frame builds the header's button. The representation belongs to the frame.
  virtual ZRKCmdRep* CreateToolbarRep(ZRKCmdStarter* starter, ZRKDialog* dialog);
  // Whether the header is visible; a change is announced to the frame's hosts.
  virtual void SetVisibility(int visible);
  // Whether the header's command may be repeated.
  virtual void SetRepeatability(int repeatable);
  // The header's state in mode, one ZRKFrmAvailabilityMode bit (others are ignored); a change is
  // announced, and an available state ends BecomeUnavailable.
  virtual void SetAvailability(unsigned int mode, ZRKFrmState state);

  // Stops the command this header started if it still runs.
  void StopCommand();
  // The command this header started last while the frame still holds it; null otherwise.
  ZRKCommand* GetRunningCommand() const;

  // One reference for the caller, who releases it; null when the allocation fails.
  ZRKAfrCommandHeaderArgs* GetArgs();
  // The command state: ZRKAfrCommandChecked or ZRKAfrCommandUnchecked for a check behaviour.
  int GetCmdState() const;
  // Sets the command state; a change is announced.
  void SetCmdState(int state);
  // Plain, or a check button whose state is the command state.
  void SetBehavior(ZRKAfrHeaderBehavior behavior);
  // Plain until SetBehavior.
  ZRKAfrHeaderBehavior GetBehavior() const;
  // The visibility set last (1 when never set).
  int GetVisibility() const;
  // The repeatability set last (1 when never set).
  int GetRepeatability() const;
  // 0 or 1 for a mode bit; the state given last (1 when never set).
  ZRKFrmState GetAvailability(unsigned int mode) const;
  // Makes the header unavailable in every mode until made available again.
  void BecomeUnavailable();
  // Whether BecomeUnavailable was called and no mode was made available since.
  bool IsUnavailable() const;

  // Shows the header's representation: calls DoShow.
  void Show();
  // Hides the header's representation: calls DoHide.
  void Hide();
  // Whether the header is shown (DoShow ran last, rather than DoHide).
  bool IsShown() const;

  // The ID the header is listed under.
  const ZRKString& GetID() const;
  // The module that holds the command class; loaded by StartCommand when needed.
  const ZRKString& GetModule() const;
  // The dictionary name of the command StartCommand creates.
  const ZRKString& GetCommandClass() const;
  // The argument given at construction, passed through untouched.
  void* GetArgument() const;
  // The module that made the header: the one whose workbench was being built, else the module
  // given at construction; empty for a header of the host's own.
  const std::string& GetOwnerModule() const;

  // Whether the frame that was current when this header was constructed (or cloned) has shut
  // down, or none was. What the header took from that frame, its repositories and the headers
  // it looked up, is destroyed then, while the header itself may live on (a clone, or a listed
  // header someone still references): a header that keeps such a pointer asks this before it
  // follows it. A frame started later changes nothing.
  bool OutlivedItsFrame() const;

  // The newest header listed under id in the current frame; null when absent. mode is reserved.
  static ZRKCommandHeader* GetHeaderFromList(const ZRKString& id, int mode);

  // The value this header shows, declared by the header once bound (ZRKSettingBinding.h); a
  // second declaration replaces the first.
  void DeclareSettingBinding(const ZRKSettingBinding& binding);
  // The binding declared last; null when none was.
  const ZRKSettingBinding* GetSettingBinding() const;

 protected:
  // Copies the source's identity, arguments, state, behaviour and settings; not listed.
  explicit ZRKCommandHeader(ZRKCommandHeader* source);

  // Marks the header shown; a subclass that shows a representation calls it.
  virtual void DoShow();
  // Marks the header hidden; a subclass that hides a representation calls it.
  virtual void DoHide();

 private:
  friend class ZRKCheckHeader;
  // Tells the frame's hosts what changed (ZRKHeaderStateChange bits), when this header is listed.
  void AnnounceChange(unsigned int changes);

  struct State;
  State* state_;
};
