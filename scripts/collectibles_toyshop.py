"""The ToyShop's stickers in journal order, each named "toyshop_<thing>"."""

STICKERS = []
