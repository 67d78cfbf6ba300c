# Moved to tests/support/shell_lib.sh; this name stays until every script sources that one.
source "$(dirname "${BASH_SOURCE[0]}")/support/shell_lib.sh"
