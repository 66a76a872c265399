#pragma once

class QCommandLineParser;

// Adds the command line jobs to the window's parser, so that --help lists them with the rest.
void describeCommandLineJobs(QCommandLineParser &parser);
