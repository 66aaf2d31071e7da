"""Wardrobe styles."""
