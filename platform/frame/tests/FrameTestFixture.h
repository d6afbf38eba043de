// What the frame's tests share: the headers they drive, the test-support fixture and helpers
// under this area's names.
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

#include "FrameTest.h"
#include "ScopedEnvironment.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace zrktest {

using zrksupport::ScopedEnvironment;
using zrksupport::TemporaryFolder;

}  // namespace zrktest
