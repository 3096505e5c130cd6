// Game-wide registration lives with each script; this unit keeps dk_game non-empty.
