#pragma once

#include <ostream>
#include <string>
#include <vector>

// mnemoria --export SET.dfc --to FILE [--format tsv|csv]: the set's cards written as text for
// other programs; the format follows the file's name (".csv") unless given. The arguments
// follow "--export". Gives the exit code.
int runExportJob(const std::vector<std::string> &arguments, std::ostream &out, std::ostream &err);
