#pragma once

#include "BematechLibrary.h"
#include "ChronosLibrary.h"
#include "ImprecheqLibrary.h"
#include "NscheqLibrary.h"
#include "PertoChekParallelLibrary.h"
#include "PertoChekSerialLibrary.h"
#include "ShalterLibrary.h"

namespace kivo {

// All seven library interfaces at once: the operation names do not clash, so one object
// (the bound libraries or the simulated device) can stand for any of them.
class MakerLibraries : public BematechLibrary,
                       public ChronosLibrary,
                       public ImprecheqLibrary,
                       public ShalterLibrary,
                       public NscheqLibrary,
                       public PertoChekSerialLibrary,
                       public PertoChekParallelLibrary {};

} // namespace kivo
