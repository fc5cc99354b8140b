#pragma once

#include "Request.h"

// Each command of tesslar-cop, given its checked request; each returns the exit status, after
// saying on standard error what went wrong.
namespace tesslar::cop {

int Show(const Request& request);
int Export(const Request& request);
int Import(const Request& request);
int Resave(const Request& request);
int Set(const Request& request);
int ExportAll(const Request& request);
int ImportAll(const Request& request);

}  // namespace tesslar::cop
