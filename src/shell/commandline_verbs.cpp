// The table of command-line verbs: a new verb is one more entry here.
#include "shell/commandline.h"
#include "shell/design_verbs.h"

CommandLineVerb ExportVerb();

const std::vector<CommandLineVerb>& CommandLineVerbs() {
    static const std::vector<CommandLineVerb> verbs{ExportVerb(), FillVerb(), CheckVerb()};
    return verbs;
}
