"""One module per line or scene; style.py is the shared house style."""
