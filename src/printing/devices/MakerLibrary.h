#pragma once

#include <QString>
#include <array>

namespace kivo {

// The seven printer makers' libraries.
enum class MakerLibrary { BemaDP32, CHRON32, Imprecheq, dll32phi, nscheq, pertochekser, PertoChekPar };

struct MakerLibraryInfo {
    MakerLibrary library;
    const char *stationKey;  // key of the station file's library section
    const char *fileName;    // the maker's file name, loaded when the station names no other
};

const std::array<MakerLibraryInfo, 7> &makerLibraries();
const MakerLibraryInfo &makerLibraryInfo(MakerLibrary library);

} // namespace kivo
