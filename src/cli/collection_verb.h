// tichopisy --collection: a series of fair puzzles with no longer word twice, and its booklet.
#pragma once

struct CommandLineVerb;

CommandLineVerb CollectionVerb();
