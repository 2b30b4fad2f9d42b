// Services of the player subsystem that are not built yet.
