/*
 * Holds the one table of the seven maker libraries, with each library's station-file key and
 * default file name.
 */
#include "MakerLibrary.h"

namespace kivo {

const std::array<MakerLibraryInfo, 7> &makerLibraries()
{
    // Entries must stay in the enum's order, because makerLibraryInfo indexes this array by the
    // enum's value. For example, CHRON32 is 1 and reads entry 1.
    static const std::array<MakerLibraryInfo, 7> libraries = {{
        {MakerLibrary::BemaDP32, "BemaDP32", "BemaDP32.dll"},
        {MakerLibrary::CHRON32, "CHRON32", "CHRON32.DLL"},
        {MakerLibrary::Imprecheq, "Imprecheq", "Imprecheq.dll"},
        {MakerLibrary::dll32phi, "dll32phi", "dll32phi.dll"},
        {MakerLibrary::nscheq, "nscheq", "nscheq.dll"},
        {MakerLibrary::pertochekser, "pertochekser", "pertochekser.dll"},
        {MakerLibrary::PertoChekPar, "PertoChekPar", "PertoChekPar.dll"},
    }};
    return libraries;
}

const MakerLibraryInfo &makerLibraryInfo(MakerLibrary library)
{
    return makerLibraries()[static_cast<std::size_t>(library)];
}

} // namespace kivo
