#pragma once

#include <iosfwd>
#include <string>

#include "cli/commands/usage_listing.h"

namespace sorvanta::cli {

// The tree with bars and shares of the root, each target's safety and name beside it.
void print_usage_tree(std::ostream& out, const UsageItem& root);

// The document --json writes (docs/schema/usage.schema.json).
std::string usage_json(const UsageTree& tree, const UsageItem& root, int depth, int top, bool interrupted);

}  // namespace sorvanta::cli
