"""Loopback peers of the client. They encode and decode with their own code, so a fault in ours cannot cancel out."""
