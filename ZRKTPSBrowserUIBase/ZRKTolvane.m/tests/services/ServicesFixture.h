// Tests of the header services, reached as the annotation browser reaches them: an object made
// by name, used through ZRKITPSBrowserHeaderServices.
#pragma once

#include "FrameFixture.h"
#include "ZRKAnnotationSession.h"
#include "ZRKBaseUnknown_var.h"
#include "ZRKDictionary.h"
#include "ZRKITPSBrowserHeaderServices.h"
#include "ZRKSysLog.h"

namespace zrktest {

inline constexpr const char* kServicesSource =
    "ZRKTPSBrowserUIBase/ZRKTolvane.m/src/ZRKTPSBrowserHeaderServices";

using Services_var = ZRKInterfaceHandle<ZRKITPSBrowserHeaderServices>;

class ServicesFixture : public FrameFixture {
 protected:
  // A new services object, which takes the annotation modes as they are now.
  static Services_var MakeServices() {
    ZRKBaseUnknown* object = ZRKCreateObjectFromName("ZRKTPSBrowserHeaderServices");
    if (!object) return {};
    Services_var services(static_cast<IUnknown*>(object));
    object->Release();
    return services;
  }

  // A table row's situation: a fresh frame and annotation session, an empty log, then what the
  // row arranges.
  template <class Arrange>
  void StartSituation(const Arrange& arrange) {
    RestartFrame();
    ZRKAnnotationSession::Reset();
    ZRKSysLog::Clear();
    arrange();
  }
};

}  // namespace zrktest
