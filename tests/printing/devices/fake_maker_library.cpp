// A maker library of our own with a few of the exported operations, so the binding is
// tested across a real shared-library boundary. PLUS_Ejeta and PLUS_UltimoErro are absent
// on purpose.
#include <cstring>

namespace {
char lastText[256];
int lastArea = 0;
}

extern "C" {

__attribute__((visibility("default"))) int PLUS_CampoCheque(int port, int field, const char *text)
{
    std::strncpy(lastText, text, sizeof lastText - 1);
    return port * 100 + field;
}

__attribute__((visibility("default"))) int IniComm(char *settings)
{
    std::strncpy(lastText, settings, sizeof lastText - 1);
    lastArea = int(std::strlen(settings));
    return 0x100; // only the low byte counts: 0 means the port was not opened
}

__attribute__((visibility("default"))) int RecComm(int timeout, char *answer)
{
    std::strcpy(answer, "PERTO V1.0");
    return timeout;
}

__attribute__((visibility("default"))) const char *fake_last_text()
{
    return lastText;
}
}
