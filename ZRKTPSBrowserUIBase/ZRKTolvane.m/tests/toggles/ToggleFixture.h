// What the toggle tests share: the sample annotated part, an editor and a window on it, the
// assertions of the clipping-plane header and the clipping-plane services calls as text.
#pragma once

#include "FrameFixture.h"
#include "ZRKIGWMCapture.h"
#include "ZRKIGWMSet.h"
#include "ZRKSampleAnnotatedPart.h"
#include "ZRKTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class ZRKTPSClippingPlaneHeader;
class ZRKViewer;

namespace zrktest {

inline constexpr const char* kClippingSource =
    "ZRKTPSBrowserUIBase/ZRKTolvane.m/src/ZRKTPSClippingPlaneHeader";

// Names the cases of a table after their rows.
template <class Row>
std::string RowName(const ::testing::TestParamInfo<Row>& info) {
  return info.param.name;
}

class ToggleTest : public zrktest::FrameFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  ZRKSampleAnnotatedPart& Part() { return *part_; }
  // Opens an editor whose current path ends at the named object of the sample part.
  void OpenEditorAt(const char* name);
  // Shows viewer (adopting the caller's reference; null for none) in the current window.
  void ShowInWindow(ZRKViewer* viewer);

  // The pointer assertions without detail text reported from source.
  static int PointerAssertions(const char* source);
  // Every clipping-plane services call recorded, as "Operation(values) set=.. capture=..".
  static std::vector<std::string> ClippingCalls();

 private:
  std::unique_ptr<ZRKSampleAnnotatedPart> part_;
};

class ClippingPlaneTest : public ToggleTest {
 protected:
  // Under the ID the header services use outside every special mode.
  static ZRKTPSClippingPlaneHeader* NewHeader();
  // Applies the path to the named object; a null name applies a null path. Checks that the
  // services, if asked, are asked for that very path.
  HRESULT ApplyPathTo(ZRKTPSClippingPlaneHeader* header, const char* name);
  // What the header holds, as a switch-on hands it to the services: its ActivateClippingPlane
  // call. The calls recorded before are dropped.
  static std::string HeldForActivation(ZRKTPSClippingPlaneHeader* header);

  ZRKIGWMSet_var Set(const char* name) { return ZRKIGWMSet_var(Part().Find(name)); }
  ZRKIGWMCapture_var Capture(const char* name) { return ZRKIGWMCapture_var(Part().Find(name)); }
  // The named capture's own clipping flag.
  int CaptureClipping(const char* name);
};

}  // namespace zrktest
