#include "FrameFixture.h"

#include "ZRK3DViewer.h"
#include "ZRKAfrCommandHeaderArgs.h"
#include "ZRKAnnotationComponents.h"
#include "ZRKAnnotationSession.h"
#include "ZRKBoxingOfZRKString.h"
#include "ZRKBoxingOfint.h"
#include "ZRKCheckHeader.h"
#include "ZRKCmdContainer.h"
#include "ZRKCmdRep.h"
#include "ZRKCmdSeparator.h"
#include "ZRKCmdStarter.h"
#include "ZRKCommand.h"
#include "ZRKCommandHeader.h"
#include "ZRKDialog.h"
#include "ZRKEnvironment.h"
#include "ZRKFrmEditor.h"
#include "ZRKNotification.h"
#include "ZRKObjectAllocator.h"
#include "ZRKPathElement.h"
#include "ZRKSampleAnnotatedPart.h"
#include "ZRKSettingRepository.h"
#include "ZRKSysPreferenceRepository.h"
#include "ZRKTPSActiveViewHeader.h"
#include "ZRKTPSNavAddinCmd.h"

#include <cstdlib>

namespace zrktest {

void FrameFixture::SetUp() {
  ZRKAnnotationSession::Reset();
  ZRKSetDevelopmentStage(0);
  ZRKSysLog::SetEcho(false);
  ZRKSysLog::Clear();
  ZRKObjectAllocator::FailNextAllocations(0);
  liveObjectsAtStart_ = ZRKObjectAllocator::LiveObjects();
  char folder[] = "/tmp/zrktolvane-test-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  settingsFolder_ = folder;
  frame_ = std::make_unique<ZRKFrame>(settingsFolder_.string());
}

void FrameFixture::TearDown() {
  ShutDownFrame();
  std::error_code ignored;
  std::filesystem::remove_all(settingsFolder_, ignored);
  ZRKSetDevelopmentStage(-1);
  ZRKSysLog::SetEcho(true);
  EXPECT_EQ(ZRKObjectAllocator::LiveObjects(), liveObjectsAtStart_) << "objects left behind";
}

void FrameFixture::ShutDownFrame() { frame_.reset(); }

void FrameFixture::RestartFrame() {
  ShutDownFrame();
  frame_ = std::make_unique<ZRKFrame>(settingsFolder_.string());
}

std::vector<std::string> FrameFixture::HeaderIds() const {
  std::vector<std::string> ids;
  for (ZRKCommandHeader* header : frame_->Headers()) ids.push_back(header->GetID().str());
  return ids;
}

std::vector<std::string> LogMessages(ZRKLogKind kind) {
  std::vector<std::string> messages;
  for (const ZRKLogEntry& entry : ZRKSysLog::Entries())
    if (entry.kind == kind) messages.push_back(entry.message);
  return messages;
}

namespace {

// Asks the object's class identity, then drops the caller's reference on it.
void TouchIdentity(IUnknown* object) {
  void* base = nullptr;
  if (SUCCEEDED(object->QueryInterface(CLSID_ZRKBaseUnknown, &base))) {
    static_cast<ZRKBaseUnknown*>(base)->GetMetaObject();
    static_cast<ZRKBaseUnknown*>(base)->Release();
  }
  object->Release();
}

}  // namespace

void MakeClassIdentitiesExist() {
  for (ZRKMetaClass* (*meta)() : {&ZRKCommandHeader::MetaObject,
                                  &ZRKCheckHeader::MetaObject,
                                  &ZRKCommand::MetaObject,
                                  &ZRKCmdAccess::MetaObject,
                                  &ZRKCmdContainer::MetaObject,
                                  &ZRKCmdStarter::MetaObject,
                                  &ZRKCmdSeparator::MetaObject,
                                  &ZRKCmdRep::MetaObject,
                                  &ZRKDialog::MetaObject,
                                  &ZRKSettingRepository::MetaObject,
                                  &ZRKSysPreferenceRepository::MetaObject,
                                  &ZRKAfrCommandHeaderArgs::MetaObject,
                                  &ZRKAfrCommandHeaderArgsIterator::MetaObject,
                                  &ZRKBoxingOfint::MetaObject,
                                  &ZRKBoxingOfZRKString::MetaObject,
                                  &ZRKNotification::MetaObject,
                                  &ZRKPathElement::MetaObject,
                                  &ZRKFrmEditor::MetaObject,
                                  &ZRKViewer::MetaObject,
                                  &ZRK3DViewer::MetaObject,
                                  &ZRKTPSCmdBrowser::MetaObject,
                                  &ZRKTPSNavAddinCmd::MetaObject,
                                  &ZRKTPSActiveViewHeader::MetaObject})
    meta();

  // The annotation services' own classes are reached only through their objects.
  ZRKSampleAnnotatedPart part;
  for (const auto& [name, kind] : part.Objects()) part.Find(name)->GetMetaObject();
  void* component = nullptr;
  if (SUCCEEDED(ZRKGWMInstantiateComponentBase(ZRKGWMAnnotationModeComponent, &component)))
    TouchIdentity(static_cast<IUnknown*>(component));
  component = nullptr;
  if (SUCCEEDED(ZRKTPSInstantiateComponentBase(ZRKTPSClippingPlaneServicesComponent, &component)))
    TouchIdentity(static_cast<IUnknown*>(component));
}

}  // namespace zrktest
