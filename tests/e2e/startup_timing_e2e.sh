#!/usr/bin/env bash
# What bench/startup times ends by itself: asked to with ORVANEL_EXIT_AT_FIRST_PAINT, the reader
# (its face stored, as on every start but the first) and the peer it is timed against each end
# with status 0 once their first frame is painted.
# Usage: startup_timing_e2e.sh PATH_TO_ORVANEL PATH_TO_PEER
ORVANEL=$1
PEER=$2
source "$(dirname "$0")/lib.sh"
e2e_start_display

e2e_store_settings '"FontName"="Aharoni CLM"'
export ORVANEL_EXIT_AT_FIRST_PAINT=1
e2e_start_reader
e2e_expect_clean_end "$E2E_LAST_PID"

ORVANEL=$PEER
e2e_start_reader "Aharoni CLM"
e2e_expect_clean_end "$E2E_LAST_PID"
echo "PASS"
