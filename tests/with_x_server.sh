#!/usr/bin/env bash
# Moved to tests/support/with_x_server.sh; this name stays until every script runs that one.
exec bash "$(dirname "${BASH_SOURCE[0]}")/support/with_x_server.sh" "$@"
