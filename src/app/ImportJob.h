#pragma once

#include <ostream>
#include <string>
#include <vector>

// mnemoria --import SOURCE --into SET.dfc [--separator SEP] [--card-separator SEP]: the cards of
// the source added to the set (made when missing) in one safe rewrite. The arguments follow
// "--import". Gives the exit code.
int runImportJob(const std::vector<std::string> &arguments, std::ostream &out, std::ostream &err);
