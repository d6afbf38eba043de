// A controller that may administer a settings repository. The frame knows of none; the type
// exists for the signature of GetRepository.
#pragma once

#include "IUnknown.h"

class ZRKISysSettingController : public IUnknown {};
