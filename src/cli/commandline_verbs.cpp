// The table of command-line verbs: a new verb is one more entry here.
#include "cli/collection_verb.h"
#include "cli/commandline.h"
#include "cli/design_verbs.h"
#include "cli/new_verb.h"

CommandLineVerb ExportVerb();

const std::vector<CommandLineVerb>& CommandLineVerbs() {
    static const std::vector<CommandLineVerb> verbs{ExportVerb(), FillVerb(), CheckVerb(),
                                                    CollectionVerb(), NewVerb()};
    return verbs;
}
