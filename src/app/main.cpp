#include "KivoApplication.h"
#include "ProgramEntry.h"
#include "QtPrompt.h"
#include "context/AppContext.h"
#include "context/Clock.h"
#include "context/Environment.h"

int main(int argc, char **argv)
{
    kivo::KivoApplication app(argc, argv);
    kivo::QtPrompt prompt;
    kivo::SystemClock clock;
    kivo::SystemEnvironment environment;
    kivo::AppContext context;
    context.prompt = &prompt;
    context.clock = &clock;
    context.environment = &environment;
    return kivo::ProgramEntry(context).run();
}
